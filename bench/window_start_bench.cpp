// The window's start: from where the program's main begins its work on the window (it starts the
// cycle timer's calibration, then makes the window and shows it) to the first paint of the board, on
// the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "timer/timer_unit.h"
#include "ui/Unit1.h"
#include "ui/main_window.h"
#include "ui/settings.h"
#include "ui/toolkit/paint_box.h"

namespace {

// Notes the first paint of the widget it watches.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QObject* watched) { watched->installEventFilter(this); }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen_ = true;
        return false;
    }

private:
    bool seen_ = false;
};

void windowToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        // As the program's main does it.
        lum::startTimerCalibration();
        auto window = std::make_unique<lum::MainWindow>();
        const FirstPaint paint(window->form().PaintBox1);
        window->show();
        while (!paint.seen())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        window.reset();
        lum::awaitTimerCalibration();
        state.ResumeTiming();
    }
}
BENCHMARK(windowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    lum::nameSettings();
    // The window reads and writes its settings: a folder of their own keeps the player's apart.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
