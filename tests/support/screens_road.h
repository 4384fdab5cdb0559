// The road through the program's three forms, driven through the model as a
// player would take it: start a game, open the result form's buttons, go back.
#pragma once

#include "runtime/program.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace testing_support {

inline QString captionOf(runtime::Program& program, std::string_view form, std::string_view label,
                         int index = -1)
{
    return QString::fromStdString(program.form(form).label(label, index).caption());
}

// Which of the three forms are loaded, as "Form1", "Form2", "Form3" joined by spaces.
inline QString loadedFormNames(runtime::Program& program)
{
    QStringList names;
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        if (program.form(name).isLoaded())
            names << QString::fromLatin1(name);
    }
    return names.join(' ');
}

inline void clickStart(runtime::Program& program)
{
    program.form("Form2").commandButton("Command1").click();
}

inline void clickLabel2(runtime::Program& program)
{
    program.form("Form3").label("Label2").click();
}

inline void clickQuit(runtime::Program& program)
{
    program.form("Form3").commandButton("Command2").click();
}

inline void clickAgain(runtime::Program& program)
{
    program.form("Form3").commandButton("Command4").click();
}

}  // namespace testing_support
