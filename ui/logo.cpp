// The program's logo: the name beside a short path of three dots, as the board draws a path.
#include "ui/logo.h"

#include "picture/colours.h"
#include "picture/fonts.h"

#include <QPainter>

namespace lum {

QImage logoPicture()
{
    QImage picture(79, 19, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A path that turns twice, in the board's blue.
    painter.setPen(QPen(colours::blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF corners[] = {{5, 5}, {5, 14}, {14, 14}, {14, 5}};
    painter.drawPolyline(corners, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::blue);
    painter.drawEllipse(QPointF(14, 5), 3.5, 3.5);

    painter.setPen(colours::teal);
    painter.setFont(toolkitFont("Arial", 17, true));
    painter.drawText(QRect(22, 0, 57, 19), Qt::AlignLeft | Qt::AlignVCenter, "LUM");
    return picture;
}

}  // namespace lum
