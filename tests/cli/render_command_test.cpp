// lum-cli render and sheet: PNG, SVG and PDF files of the board's look, with probe pixels where the
// frame, a number's disc, a wall, a grid line and the solution's path lie, and the refusals.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "tests/cli/cli_run.h"

using lum::test::CliRun;
using lum::test::readAll;
using lum::test::runLumCli;
using lum::test::TempDir;

namespace {

// 1 in cell 1, 2 in cell 9, a wall right of cell 1.
const std::string puzzle = "3x3-1g2-a";

std::string textOf(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = readAll(path);
    return std::string(bytes.begin(), bytes.end());
}

// The colour of the image pixel in the middle of a pixel of the window's picture.
QRgb probe(const QImage& image, int x, int y)
{
    return image.pixel(x * 4 + 2, y * 4 + 2) & 0xffffff;
}

TEST(RenderCommand, APngOfTheBoardsLookAtFourTimesTheWindowsPixels)
{
    TempDir dir;
    const std::string png = (dir.path() / "board.png").string();
    const CliRun run = runLumCli({"render", puzzle, "-o", png});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, png + ": 3 x 3\n");
    EXPECT_EQ(run.err, "");
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.size(), QSize(155 * 4, 155 * 4));
    // Window pixels: the frame is 2 wide, then the board's cells of 50.
    EXPECT_EQ(probe(image, 0, 0), 0x000000u);             // the frame
    EXPECT_EQ(probe(image, 2 + 14, 2 + 25), 0xc0c0c0u);   // the disc of 1
    EXPECT_EQ(probe(image, 2 + 49, 2 + 25), 0x000000u);   // the wall right of cell 1
    EXPECT_EQ(probe(image, 2 + 100, 2 + 75), 0xa0a0a0u);  // a grid line
    EXPECT_EQ(probe(image, 2 + 75, 2 + 75), 0xffffffu);   // the middle of cell 5, no path

    const std::string solved = (dir.path() / "solved.png").string();
    ASSERT_EQ(runLumCli({"render", puzzle, "--solution", "-o", solved}).status, 0);
    const QImage withPath(QString::fromStdString(solved));
    EXPECT_EQ(probe(withPath, 2 + 75, 2 + 75), 0x0000ffu);  // the path through cell 5
    EXPECT_EQ(probe(withPath, 2 + 14, 2 + 25), 0xc0c0c0u);  // the disc over the path
}

TEST(RenderCommand, SvgAndPdfOfAFileWithTheSolutionOnItsPage)
{
    TempDir dir;
    const std::string file = std::string(LUM_EXAMPLES_DIR) + "/L_example";
    const std::string svg = (dir.path() / "board.svg").string();
    ASSERT_EQ(runLumCli({"render", file, "-o", svg}).status, 0);
    const std::string svgText = textOf(svg);
    EXPECT_NE(svgText.find("<svg"), std::string::npos);
    EXPECT_NE(svgText.find("viewBox=\"0 0 305 305\""), std::string::npos) << svgText.substr(0, 400);

    const std::string pdf = (dir.path() / "board.PDF").string();
    const CliRun run = runLumCli({"render", file, "--solution", "-o", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, pdf + ": 6 x 6, solution\n");
    const std::string pdfText = textOf(pdf);
    EXPECT_EQ(pdfText.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(lum::test::pdfPagesIn(pdf), 1);
}

TEST(RenderCommand, RefusesWhatItCannotDraw)
{
    TempDir dir;
    const std::string out = (dir.path() / "x.png").string();
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"render", puzzle, "-o", (dir.path() / "x.jpg").string()}, 2,
         "lum-cli: render: " + (dir.path() / "x.jpg").string() + ": the picture's name must end in .png, .svg or .pdf\n"},
        {{"render", "3x3-1g", "-o", out}, 2, "lum-cli: 3x3-1g: Bad puzzle ID: its cells add up to 8, not 9.\n"},
        {{"render", std::string(LUM_EXAMPLES_DIR) + "/L_3x3_no_solution", "--solution", "-o", out}, 1,
         "lum-cli: " + std::string(LUM_EXAMPLES_DIR) + "/L_3x3_no_solution: No solution.\n"},
        {{"render", "3x3-1h", "--solution", "-o", out}, 1, "lum-cli: 3x3-1h: number(s) missing\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const CliRun run = runLumCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(SheetCommand, PuzzlesTwoAPageOrNothingWhenOneIsMissing)
{
    TempDir dir;
    const std::string pdf = (dir.path() / "sheet.pdf").string();
    const std::string example = std::string(LUM_EXAMPLES_DIR) + "/L_example";
    const CliRun run = runLumCli({"sheet", example, puzzle, "4x3-1c2f3-dh", "-o", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, pdf + ": 3 puzzles on 2 pages\n");
    EXPECT_EQ(lum::test::pdfPagesIn(pdf), 2);

    const std::string missing = (dir.path() / "L_missing").string();
    const std::string other = (dir.path() / "other.pdf").string();
    const CliRun refused = runLumCli({"sheet", example, missing, "-o", other});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "lum-cli: " + missing + ": Read error. (No such file or directory)\n");
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(runLumCli({"sheet", example, "-o", (dir.path() / "sheet.png").string()}).status, 2);
}

}  // namespace
