// The result form's handlers: the gate of the two buttons, quitting, and the
// road back to the title form.
#include "screens/form3.h"

#include "screens/form3_description.h"

namespace screens {

Form3::Form3(runtime::Program& program) : Form(program, form3Description) {}

void Form3::bindEvents()
{
    label("Label2").onClick = [this] { Label2_Click(); };
    commandButton("Command2").onClick = [this] { Command2_Click(); };
    commandButton("Command4").onClick = [this] { Command4_Click(); };
}

void Form3::Label2_Click()
{
    commandButton("Command4").setEnabled(true);
    commandButton("Command2").setEnabled(true);
}

void Form3::Command2_Click()
{
    program().end();
}

void Form3::Command4_Click()
{
    program().form("Form2").show();
    unload();
}

}  // namespace screens
