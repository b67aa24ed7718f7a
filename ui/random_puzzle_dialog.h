// The dialog of "New random puzzle": the board's size, the grade (or any), the numbers and walls
// (each automatic or a count) and the seed of the generator's random choices.
#pragma once

#include "core/generate.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace lum {

class RandomPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    // Starts with the request's choices and the seed; its fields are named columns, rows, grade,
    // numbers, walls and seed. The grades offered are those the size fits; the numbers and walls are
    // the grade's to choose while one is chosen.
    RandomPuzzleDialog(const PuzzleRequest& request, std::uint32_t seed, QWidget* parent = nullptr);

    // The choices as they stand: automatic numbers as 0, automatic walls as -1, and so they are
    // with a grade.
    PuzzleRequest request() const;
    std::uint32_t seed() const;

private:
    // Fills the grade's list with "any" and the grades the size fits, and chooses `chosen` when it is
    // there, else easy.
    void offerGrades(std::optional<Grade> chosen);
    std::optional<Grade> chosenGrade() const;

    QSpinBox* columns_;
    QSpinBox* rows_;
    QComboBox* grade_;
    QSpinBox* numbers_;
    QSpinBox* walls_;
    QLineEdit* seed_;
    QPushButton* ok_;
};

// A fresh seed for the generator.
std::uint32_t randomSeed();

}  // namespace lum
