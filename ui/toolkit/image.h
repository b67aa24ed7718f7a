// An image control: shows a picture at its own size, transparent where the picture is, and can be clicked.
#pragma once

#include <QImage>
#include <QWidget>

namespace lum {

class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);

    // The control takes the picture's size; the picture's alpha channel lets the window show through.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    // A left-button press and release, both on the image.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool pressed_ = false;
};

}  // namespace lum
