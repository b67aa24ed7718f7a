// The random puzzle dialog: spin boxes whose lowest value reads "automatic", and a seed field that
// takes 0 to 4294967295.
#include "ui/random_puzzle_dialog.h"

#include "core/board.h"
#include "core/graded_generate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>

#include <optional>

namespace lum {

namespace {

QSpinBox* spinBox(const char* name, int lowest, int highest, int value, const QString& tip, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range is set before the value because QSpinBox clamps a value to the range it has at
    // that moment. A new box runs from 0 to 99, so -1 walls set first would turn into 0. The clamp
    // also means that a request outside the limits opens at the nearest one.
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setToolTip(tip);
    return box;
}

// The grades a random puzzle can be asked for, after "any" at index 0, as far as the size fits them.
constexpr Grade grades[] = {Grade::easy, Grade::medium, Grade::hard};

// The most inner walls a path through every cell leaves room for, on the largest board.
constexpr int mostWalls = (maxSize - 1) * maxSize * 2 - (maxSize * maxSize - 1);

}  // namespace

RandomPuzzleDialog::RandomPuzzleDialog(const PuzzleRequest& request, std::uint32_t seed, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle("New random puzzle");
    columns_ = spinBox("columns", minSize, maxSize, request.columns, "columns of the board, 3 to 10", this);
    rows_ = spinBox("rows", minSize, maxSize, request.rows, "rows of the board, 3 to 10", this);
    grade_ = new QComboBox(this);
    grade_->setObjectName("grade");
    // Needs columns_ and rows_ to exist already, since the grades offered depend on their values.
    offerGrades(request.grade);
    grade_->setToolTip("easy, medium or hard: few clues, solved by reasoning of that level (see the help);\n"
                       "any: the numbers and walls below");
    // Their lowest values stand for "automatic": 1 numbers, -1 walls.
    numbers_ = spinBox("numbers", 1, maxFileNumber, request.numbers == 0 ? 1 : request.numbers,
                       "numbered cells, 2 to 15; automatic: as few as it takes", this);
    // The text only replaces the lowest value on screen; value() still returns 1, which request()
    // turns back into 0.
    numbers_->setSpecialValueText("automatic");
    walls_ = spinBox("walls", -1, mostWalls, request.walls, "inner walls; automatic: as few as it takes", this);
    walls_->setSpecialValueText("automatic");
    seed_ = new QLineEdit(QString::number(seed), this);
    seed_->setObjectName("seed");
    // Ten digits cover every 32-bit number but also let through larger ones such as 9999999999, so
    // the textChanged handler below has the last word on OK.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,10}"), seed_));
    seed_->setToolTip("the seed of the random choices: the same seed and choices, the same puzzle");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Index 0 is "any", the one choice under which the numbers and walls count. The boxes keep
    // their values while disabled, so going back to "any" brings them back.
    const auto gradeChosen = [this] {
        numbers_->setEnabled(grade_->currentIndex() == 0);
        walls_->setEnabled(grade_->currentIndex() == 0);
    };
    // A new size keeps the grade while the size fits it, else falls back to easy.
    const auto sizeChosen = [this] { offerGrades(chosenGrade()); };
    connect(columns_, &QSpinBox::valueChanged, this, sizeChosen);
    connect(rows_, &QSpinBox::valueChanged, this, sizeChosen);
    connect(grade_, &QComboBox::currentIndexChanged, this, gradeChosen);
    // The first grade was chosen before the signal was connected, so the boxes' state is set once
    // by hand.
    gradeChosen();
    // A seed beyond 32 bits cannot be taken.
    connect(seed_, &QLineEdit::textChanged, this, [this] {
        bool ok = false;
        // Only the flag matters here: 4294967295 sets it, while 4294967296 and an empty field
        // clear it.
        seed_->text().toUInt(&ok);
        ok_->setEnabled(ok);
    });

    // The letter after each & is the row's access key, and addRow makes the field its label's
    // buddy, so the key moves the focus there. The letters must stay distinct.
    auto* form = new QFormLayout(this);
    form->addRow("&Columns:", columns_);
    form->addRow("&Rows:", rows_);
    form->addRow("&Grade:", grade_);
    form->addRow("&Numbers:", numbers_);
    form->addRow("&Walls:", walls_);
    form->addRow("&Seed:", seed_);
    form->addRow(buttons);
}

PuzzleRequest RandomPuzzleDialog::request() const
{
    PuzzleRequest request;
    request.columns = columns_->value();
    request.rows = rows_->value();
    // With a grade, the disabled boxes are ignored, and numbers and walls keep the defaults of
    // PuzzleRequest.
    if (const std::optional<Grade> grade = chosenGrade()) {
        request.grade = grade;
        return request;
    }
    // A box at 1 gives 0, and 2 or more passes unchanged. Walls need no such step, as -1 means
    // automatic in both places.
    request.numbers = numbers_->value() == numbers_->minimum() ? 0 : numbers_->value();
    request.walls = walls_->value();
    return request;
}

void RandomPuzzleDialog::offerGrades(std::optional<Grade> chosen)
{
    // Clearing and refilling change the current index several times; blocked, those changes do not
    // reach gradeChosen.
    const QSignalBlocker quiet(grade_);
    grade_->clear();
    grade_->addItem("any", -1);
    for (Grade grade : grades)
        if (gradeFits(columns_->value(), rows_->value(), grade))
            grade_->addItem(gradeName(grade), static_cast<int>(grade));
    // Looked up by the stored grade rather than by position, because grades that do not fit are
    // left out and the later ones move up. A grade no longer listed gives -1, which the next line
    // turns into index 1, the entry after "any".
    const int index = chosen ? grade_->findData(static_cast<int>(*chosen)) : 0;
    grade_->setCurrentIndex(index >= 0 ? index : 1);
}

std::optional<Grade> RandomPuzzleDialog::chosenGrade() const
{
    const int grade = grade_->currentData().toInt();
    return grade < 0 ? std::nullopt : std::optional<Grade>(static_cast<Grade>(grade));
}

std::uint32_t RandomPuzzleDialog::seed() const
{
    return seed_->text().toUInt();
}

std::uint32_t randomSeed()
{
    // Any 32-bit value may come back, and each fits the seed field.
    return QRandomGenerator::global()->generate();
}

}  // namespace lum
