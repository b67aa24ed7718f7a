// Runs the fast search on a copy of the board on a worker thread, so that the window stays
// responsive, and hands what it found back on the window's thread.
#pragma once

#include "core/fast_search.h"

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

namespace lum {

class FastSearchTask : public QObject {
    Q_OBJECT
public:
    // What the worker runs, with the task's FastSearch and limits whose poll answers cancel(); it
    // works on board values it was given, never the program's board, and returns what to do with
    // its result on the window's thread.
    using Job = std::function<std::function<void()>(FastSearch& search, const SearchLimits& limits)>;

    // Makes the search's tables once, for every run of the task.
    explicit FastSearchTask(QObject* parent = nullptr);
    // A run under way is cancelled and waited for; its result is dropped.
    ~FastSearchTask() override;

    // Starts `job` on the worker; false, and nothing starts, while a run is under way.
    bool start(Job job);

    // Asks the run under way to stop within a few thousand nodes; its result still comes back, as
    // a stopped search.
    void cancel();

    // From start() until the result has been handed back.
    bool running() const { return worker_ != nullptr; }

    // The task's search, for a short check on the window's thread while no run is under way.
    FastSearch& idleSearch() { return search_; }

    // A seam for tests: runs on the worker before each job, so that a test can hold a run at its start.
    std::function<void()> workerStarted;

signals:
    // The result has been handed back.
    void finished();

private:
    FastSearch search_;
    QThread* worker_ = nullptr;
    std::atomic<bool> cancelled_{false};
};

}  // namespace lum
