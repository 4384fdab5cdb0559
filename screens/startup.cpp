// Opens the program: no routine of the game runs before the title form shows.
#include "screens/startup.h"

#include "play/form1.h"
#include "screens/form2.h"
#include "screens/form3.h"

namespace screens {

void start(runtime::Program& program)
{
    program.add<play::Form1>();
    program.add<Form2>();
    program.add<Form3>();
    program.deliver([&program] { program.form("Form2").show(); });
}

}  // namespace screens
