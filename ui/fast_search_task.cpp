// The fast search's worker thread: one run at a time, a cancel through the search's poll, and the
// result handed back through the window's event loop.
#include "ui/fast_search_task.h"

#include <QThread>

#include <utility>

namespace lum {

FastSearchTask::FastSearchTask(QObject* parent) : QObject(parent) {}

FastSearchTask::~FastSearchTask()
{
    if (worker_) {
        cancel();
        worker_->wait();
        delete worker_;
    }
}

bool FastSearchTask::start(Job job)
{
    if (worker_)
        return false;
    cancelled_ = false;
    worker_ = QThread::create([this, job = std::move(job), started = workerStarted] {
        if (started)
            started();
        SearchLimits limits;
        limits.poll = [this](std::uint64_t) { return cancelled_.load(); };
        std::function<void()> handBack = job(search_, limits);
        // Queued to this object: dropped if the task is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, handBack = std::move(handBack)] {
                worker_->wait();
                delete worker_;
                worker_ = nullptr;
                handBack();
                emit finished();
            },
            Qt::QueuedConnection);
    });
    worker_->start();
    return true;
}

void FastSearchTask::cancel()
{
    cancelled_ = true;
}

}  // namespace lum
