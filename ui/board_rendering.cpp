// Drawing the board: a grid layer (grid lines, walls, numbers) over a path layer, composed whole or one
// cell at a time and shown in the paint box, at the screen's pixel ratio; and the paint box's place and
// frame on the window.
#include "ui/Unit1.h"

#include "core/board.h"
#include "core/path.h"
#include "picture/board_look.h"
#include "picture/colours.h"
#include "ui/board_geometry.h"
#include "ui/toolkit/paint_box.h"

namespace lum {

namespace {

using namespace colours;

// Board centre in window pixels.
constexpr int boardCentreX = 266;
constexpr int boardCentreY = 314;

// At ratio 1 the layers are composed in the path layer, which the paint box then shows. Above it the
// grid layer's smoothed edges blend into what lies under them, and in the path layer they would blend
// again at every composition: there the layers are composed on the screen, and the path layer keeps
// the path alone.
bool composedOnScreen(const Bitmap& gridLayer)
{
    return gridLayer.seeThrough();
}

// The path dot, a disc of 30 pixels in the middle of its 50-pixel bitmap.
void drawDot(Bitmap& dotBitmap)
{
    Canvas& dot = dotBitmap.canvas();
    dot.setBrush(white);
    dot.fillRect(dotBitmap.rect());
    dot.setPen(pathBlue);
    dot.setBrush(pathBlue);
    dot.ellipse(pathDot);
}

}  // namespace

void TForm1::createBitmaps()
{
    const qreal ratio = PaintBox1->devicePixelRatioF();
    gridBitmap = std::make_unique<Bitmap>(10, 10, white, ratio);
    gridBitmap->setTransparentColour(white);
    boardBitmap = std::make_unique<Bitmap>(10, 10, white, ratio);
    clearBitmap(*gridBitmap);

    dotBitmap = std::make_unique<Bitmap>(50, 50, white, ratio);
    dotBitmap->setTransparentColour(white);
    drawDot(*dotBitmap);

    cellBitmap = std::make_unique<Bitmap>(50, 50, white, ratio);
    cellBitmap->setTransparentColour(white);
}

void TForm1::matchPixelRatio()
{
    const qreal ratio = PaintBox1->devicePixelRatioF();
    if (gridBitmap->ratio() == ratio)
        return;
    for (Bitmap* layer : {gridBitmap.get(), boardBitmap.get(), dotBitmap.get(), cellBitmap.get()})
        layer->setRatio(ratio);
    drawDot(*dotBitmap);
    drawGrid();
    for (int i = 1; i <= boardCells(); ++i) {
        drawWalls(static_cast<std::uint8_t>(i));
        drawNumber(static_cast<std::uint8_t>(i));
    }
    // A running search shows no path until it ends.
    clearBitmap(*boardBitmap);
    if (mode == modePlay && !searching)
        drawPath();
}

void TForm1::clearBitmap(Bitmap& bitmap)
{
    bitmap.canvas().setBrush(white);
    bitmap.canvas().fillRect(bitmap.rect());
}

void TForm1::layoutBoard()
{
    canvas().setBrush(palette().color(QPalette::Window));
    canvas().fillRect(boardArea);

    PaintBox1->setGeometry(boardCentreX - 25 * hsize, boardCentreY - 25 * vsize, cellSize * hsize + 1,
                           cellSize * vsize + 1);
    gridBitmap->setSize(PaintBox1->width(), PaintBox1->height());
    boardBitmap->setSize(PaintBox1->width(), PaintBox1->height());
    drawGrid();
}

void TForm1::drawFrame(QWidget* control, int thickness)
{
    Canvas& window = canvas();
    window.setPen(black);
    const QRect around = control->geometry().adjusted(-thickness, -thickness, thickness, thickness);
    for (int k = 0; k < thickness; ++k)
        window.frameRect(around.adjusted(k, k, -k, -k));
}

void TForm1::drawGrid()
{
    clearBitmap(*gridBitmap);
    Canvas& grid = gridBitmap->canvas();
    grid.setPen(gridGrey);
    const int width = gridBitmap->width();
    const int height = gridBitmap->height();
    for (int x = 0; x < width; x += cellSize)
        grid.line(QPoint(x, 0), QPoint(x, height));
    for (int y = 0; y < height; y += cellSize)
        grid.line(QPoint(0, y), QPoint(width, y));
}

void TForm1::eraseWalls(std::uint8_t cell)
{
    Canvas& grid = gridBitmap->canvas();
    grid.setPen(white);
    // The two rings just inside the cell's grid lines, where its wall bars lie.
    const QRect square = cellRect(cell);
    for (int k = 1; k <= 2; ++k)
        grid.frameRect(QRect(square.left() + k, square.top() + k, cellSize - 2 * k + 1, cellSize - 2 * k + 1));
}

void TForm1::drawWalls(std::uint8_t cell)
{
    eraseWalls(cell);
    Canvas& grid = gridBitmap->canvas();
    grid.setPen(wallColour);
    const QPoint corner = cellRect(cell).topLeft();
    // Bars along the inner edges; the border shows as grid line and frame instead.
    for (std::uint8_t dir : {dirRight, dirUp, dirLeft, dirDown})
        if (wallBarShown(cell, dir))
            grid.frameRect(wallBar(dir).translated(corner));
    refreshCell(cell);
}

void TForm1::drawNumber(std::uint8_t cell)
{
    Canvas& grid = gridBitmap->canvas();
    const QRect square = cellRect(cell);
    grid.setBrush(white);
    grid.fillRect(square.adjusted(5, 5, -5, -5));
    const std::uint8_t number = cells[cell].number;
    if (number != 0) {
        grid.setPen(numberDiscColour);
        grid.setBrush(numberDiscColour);
        grid.ellipse(numberDisc.translated(square.topLeft()));
        grid.setFont(numberFont(), numberColour);
        const QString text = QString::number(number);
        grid.textOut(square.left() + (cellSize - grid.textWidth(text)) / 2, square.top() + numberTop, text);
    }
    refreshCell(cell);
}

void TForm1::drawPathBar(std::uint8_t cell, std::uint8_t dir, int lengthIndex)
{
    const int length = barLengths[lengthIndex];
    const QPoint corner = cellRect(cell).topLeft();
    const QRect bar = pathBar(dir, length);
    if (bar.isNull())
        return;
    pathHidden = false;  // the path layer shows path bars again
    Canvas& path = boardBitmap->canvas();
    path.setBrush(pathBlue);
    path.fillRect(bar.translated(corner));
    path.draw(corner + pathDotAt(dir, length), *dotBitmap);

    refreshCell(cell);
    // Across the border there is no neighbour to show; the walls there keep steps from being drawn.
    const int across = neighbour(cell, dir);
    if (isBoardCell(across))
        refreshCell(static_cast<std::uint8_t>(across));
}

void TForm1::drawPathStep(std::uint8_t cell)
{
    drawPathBar(cell, cells[cell].outDir, 3);
}

void TForm1::drawPath()
{
    // pathCells is bounded by the board's size and kept on the board, whatever the links hold.
    for (int c : pathCells())
        if (cells[c].next != 0)
            drawPathStep(static_cast<std::uint8_t>(c));
}

void TForm1::showBoard()
{
    // In new mode the grid layer covers the path layer; in play mode the path shows through its white.
    const QRect all = boardBitmap->rect();
    const bool onScreen = composedOnScreen(*gridBitmap);
    Canvas& composite = onScreen ? PaintBox1->canvas() : boardBitmap->canvas();
    if (mode == modePlay) {
        if (onScreen)
            composite.copyRect(all, *boardBitmap, all);
        composite.draw(QPoint(0, 0), *gridBitmap);
    } else {
        composite.copyRect(all, *gridBitmap, all);
    }
    if (!onScreen)
        PaintBox1->canvas().draw(QPoint(0, 0), *boardBitmap);
}

void TForm1::refreshRect(const QRect& rect)
{
    const bool onScreen = composedOnScreen(*gridBitmap);
    Canvas& composite = onScreen ? PaintBox1->canvas() : boardBitmap->canvas();
    if (mode == modePlay) {
        if (onScreen)
            composite.copyRect(rect, *boardBitmap, rect);
        cellBitmap->canvas().copyRect(QRect(0, 0, cellSize, cellSize), *gridBitmap, rect);
        composite.draw(rect.topLeft(), *cellBitmap);
    } else {
        composite.copyRect(rect, *gridBitmap, rect);
    }
    if (!onScreen)
        PaintBox1->canvas().copyRect(rect, *boardBitmap, rect);
}

void TForm1::refreshCell(std::uint8_t cell)
{
    refreshRect(cellRect(cell));
}

void TForm1::PaintBox1Paint()
{
    matchPixelRatio();
    showBoard();
}

}  // namespace lum
