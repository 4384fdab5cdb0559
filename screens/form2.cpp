// The title form's one handler: show a freshly loaded game form, then go.
#include "screens/form2.h"

#include "screens/form2_description.h"

namespace screens {

Form2::Form2(runtime::Program& program) : Form(program, form2Description) {}

void Form2::bindEvents()
{
    commandButton("Command1").onClick = [this] { Command1_Click(); };
}

void Form2::Command1_Click()
{
    program().form("Form1").show();
    unload();
}

}  // namespace screens
