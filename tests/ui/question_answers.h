// The window's questions answered by a test from a script, each question kept with its text; one the
// script does not expect fails the test (and is answered Yes, or Cancel, so that nothing waits on it).
#pragma once

#include <gtest/gtest.h>

#include "ui/questions.h"

#include <QStringList>

#include <deque>

namespace lum::test {

struct QuestionAnswers {
    std::deque<QMessageBox::StandardButton> script;  // the next answers, in order
    QStringList asked;                               // the text of every question asked

    RunQuestion runner()
    {
        return [this](QMessageBox& box) {
            asked << box.text();
            if (script.empty()) {
                ADD_FAILURE() << "unexpected question: " << box.text().toStdString();
                return box.standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Cancel;
            }
            const QMessageBox::StandardButton answer = script.front();
            script.pop_front();
            EXPECT_TRUE(box.standardButtons() & answer) << box.text().toStdString();
            return answer;
        };
    }
};

}  // namespace lum::test
