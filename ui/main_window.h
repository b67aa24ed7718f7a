// The program's window: the menu bar above the form (TForm1) and a status bar for notes below it; the
// form's client area keeps its 631 x 615 pixels with every control in its place.
#pragma once

#include <QMainWindow>

namespace lum {

class TForm1;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    TForm1& form() { return *form_; }

protected:
    // Closing is the form's to judge: it stops a running search.
    void closeEvent(QCloseEvent* event) override;

private:
    void placeAsBefore();  // where the window stood when it was last closed, if that is on a screen
    void keepSettings();   // the precheck box and the file dialogs' folder, as kept between runs

    TForm1* form_;
};

}  // namespace lum
