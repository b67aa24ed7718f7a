// Painting the board's picture: the window's layers in the window's order (path, then grid lines,
// walls and numbers over it), in the window's pixels scaled to the target.
#include "picture/board_picture.h"

#include "core/board.h"
#include "core/path.h"
#include "picture/board_look.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace lum {

namespace {

QPointF cellCorner(int cell)
{
    // Cells count from 1, row by row, hence the cell - 1. With six columns, cell 8 lies in column
    // 1 and row 1, so its corner is at (52, 52).
    return QPointF(boardFrame + (cell - 1) % hsize * cellSize, boardFrame + (cell - 1) / hsize * cellSize);
}

void paintPath(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(pathBlue);
    for (int c : pathCells()) {
        const std::uint8_t dir = cells[c].outDir;
        // The path's last cell has no next one, so no bar leaves it.
        if (cells[c].next == 0 || dir == 0)
            continue;
        const QPointF corner = cellCorner(c);
        // A full step of 50 pixels ends at the next cell's centre. Toward the right the bar covers
        // x 25 to 75, and the dot moves from 10..40 to 60..90, which rounds the bar's end and
        // fills the corner where the path turns.
        const int length = barLengths[3];
        painter.drawRect(QRectF(pathBar(dir, length)).translated(corner));
        painter.drawEllipse(QRectF(pathDot).translated(corner + pathDotAt(dir, length)));
    }
}

// Both loops include the far end: six columns give seven lines, at 0 to 300, and the last one
// makes the board 301 pixels wide.
void paintGrid(QPainter& painter, const QSizeF& board)
{
    // The window's grid lines are one pixel wide, at every multiple of 50 pixels.
    for (int x = 0; x <= hsize * cellSize; x += cellSize)
        painter.fillRect(QRectF(boardFrame + x, boardFrame, 1, board.height()), gridGrey);
    for (int y = 0; y <= vsize * cellSize; y += cellSize)
        painter.fillRect(QRectF(boardFrame, boardFrame + y, board.width(), 1), gridGrey);
}

void paintCells(QPainter& painter)
{
    painter.setFont(numberFont());
    // Measured after setFont, so that the text's rectangle is as high as a line of the number
    // font.
    const qreal lineHeight = QFontMetricsF(painter.font()).height();
    for (int c = 1; c <= boardCells(); ++c) {
        const auto cell = static_cast<std::uint8_t>(c);
        const QPointF corner = cellCorner(c);
        for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown})
            if (wallBarShown(cell, dir))
                painter.fillRect(QRectF(wallBar(dir)).translated(corner), wallColour);
        if (cells[c].number == 0)
            continue;
        // The disc has no outline, but drawText takes its colour from the pen. The pen is
        // therefore switched twice for each number, and the order matters.
        painter.setPen(Qt::NoPen);
        painter.setBrush(numberDiscColour);
        painter.drawEllipse(QRectF(numberDisc).translated(corner));
        painter.setPen(numberColour);
        painter.drawText(QRectF(corner.x(), corner.y() + numberTop, cellSize, lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(cells[c].number));
    }
}

}  // namespace

QSize boardPictureSize()
{
    // Six columns give 300 pixels of cells, 1 for the closing grid line and 4 for the frame: 305.
    return QSize(hsize * cellSize + 1 + 2 * boardFrame, vsize * cellSize + 1 + 2 * boardFrame);
}

void paintBoard(QPainter& painter, const QRectF& target, bool withPath)
{
    const QSizeF size = boardPictureSize();
    // The smaller ratio keeps the whole picture inside the target. A 305 x 305 picture in a 610 x
    // 915 target gets min(2, 3) = 2.
    const qreal scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    // Moved before scaling, because the offset is in the target's units. In that example the
    // origin goes to (305, 457.5) - (305, 305) = (0, 152.5).
    painter.translate(target.center() - QPointF(size.width(), size.height()) * scale / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QSizeF board(hsize * cellSize + 1, vsize * cellSize + 1);
    // The whole picture is filled black and the white board laid over it, two pixels in from each
    // side; what stays black is the frame.
    painter.fillRect(QRectF(QPointF(0, 0), size), wallColour);  // the frame
    painter.fillRect(QRectF(QPointF(boardFrame, boardFrame), board), colours::white);
    if (withPath)
        paintPath(painter);
    paintGrid(painter, board);
    paintCells(painter);
    painter.restore();
}

void paintBoardPage(QPainter& painter, const QRectF& page, const QString& name, bool withPath)
{
    // The name in a line a twentieth of the page high, the board below with a gap as high again.
    const qreal line = page.height() / 20;
    QFont font = numberFont();
    // At least 1, since Qt refuses a pixel size of zero, which a very low page would give.
    font.setPixelSize(std::max(1, static_cast<int>(line * 0.6)));
    painter.save();
    painter.setFont(font);
    painter.setPen(colours::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), line), Qt::AlignCenter, name);
    painter.restore();
    // On a page 1000 high the name takes 0 to 50, the gap 50 to 100, and the board is centred in
    // the 900 left.
    paintBoard(painter, page.adjusted(0, 2 * line, 0, 0), withPath);
}

}  // namespace lum
