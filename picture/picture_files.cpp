// The picture files: each format painted into a buffer.
#include "picture/picture_files.h"

#include "io/file_access.h"
#include "picture/board_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace lum {

namespace {

std::vector<std::uint8_t> bytesOf(const QByteArray& data)
{
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

// An A4 page at 300 dpi with margins of 15 mm, titled after the puzzles.
void setUpPages(QPdfWriter& writer, const QString& title)
{
    writer.setTitle(title);
    writer.setCreator("lum");
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

// The writer's width and height are those of the area inside the margins, and its painter's origin
// is that area's corner, so the rectangle starts at (0, 0). The layout and resolution must be set
// before this is called.
QRectF pageRect(const QPdfWriter& writer)
{
    return QRectF(0, 0, writer.width(), writer.height());
}

}  // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& path)
{
    const QString suffix = path.section('.', -1).toLower();
    // Without a dot, section returns the whole path, so a file named just "png" would pass for a
    // PNG picture.
    if (!path.contains('.'))
        return std::nullopt;
    if (suffix == "png")
        return PictureFormat::png;
    if (suffix == "svg")
        return PictureFormat::svg;
    if (suffix == "pdf")
        return PictureFormat::pdf;
    return std::nullopt;
}

std::vector<std::uint8_t> boardPictureBytes(PictureFormat format, bool withPath, const QString& name)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = boardPictureSize();
    switch (format) {
    case PictureFormat::png: {
        QImage image(size * pngScale, QImage::Format_RGB32);
        // A new QImage's pixels are uninitialised, so it is filled before anything is painted.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            paintBoard(painter, QRectF(image.rect()), withPath);
        }
        image.save(&buffer, "PNG");
        break;
    }
    case PictureFormat::svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(name);
        // Declared after its device, the painter is destroyed first, and ending it completes the
        // SVG in the buffer. The case's own braces make that happen before bytesOf copies the
        // data; the PDF case relies on the same order.
        QPainter painter(&svg);
        paintBoard(painter, QRectF(QPointF(0, 0), size), withPath);
        break;
    }
    case PictureFormat::pdf: {
        QPdfWriter writer(&buffer);
        setUpPages(writer, name);
        QPainter painter(&writer);
        paintBoardPage(painter, pageRect(writer), name, withPath);
        break;
    }
    }
    return bytesOf(data);
}

std::vector<std::uint8_t> puzzleSheetBytes(const std::vector<SheetPuzzle>& puzzles)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        // This block closes the painter and then the writer, so the PDF is complete before its
        // bytes are copied.
        QPdfWriter writer(&buffer);
        setUpPages(writer, "lum puzzles");
        QPainter painter(&writer);
        const QRectF page = pageRect(writer);
        const qreal half = page.height() / 2;
        for (std::size_t k = 0; k < puzzles.size(); ++k) {
            // The writer begins with a page of its own, so a new one is due before puzzles 2, 4
            // and so on. Three puzzles take two pages, the third in the upper half of the second.
            if (k > 0 && k % 2 == 0)
                writer.newPage();
            // The painting reads the shared board, so each puzzle must be put there before its
            // turn. This replaces what the board held, and the last puzzle is still on it at the
            // return.
            setBoardState(puzzles[k].board);
            // Each puzzle in its half of the page, a little apart from the other.
            const QRectF place(page.left(), page.top() + (k % 2) * half, page.width(), half);
            // A twentieth of the half is cut from its bottom: with halves of 1500, the first
            // puzzle gets 0 to 1425 and the second 1500 to 2925.
            paintBoardPage(painter, place.adjusted(0, 0, 0, -half / 20), puzzles[k].name, false);
        }
    }
    return bytesOf(data);
}

std::string writePictureFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const FileOutcome outcome = replaceFile(path, bytes);
    // An empty string means the file was written; otherwise it is the reason for the failure.
    return outcome.ok() ? std::string() : outcome.reason();
}

}  // namespace lum
