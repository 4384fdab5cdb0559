// Counter read and counter write over the captions of the game form's labels.
#include "play/counters.h"

#include "runtime/conversions.h"

namespace play {

double counterRead(const runtime::Label& counter)
{
    return runtime::roundDown(runtime::textToDouble(counter.caption()));
}

void counterWrite(runtime::Label& counter, double value)
{
    counter.setCaption(runtime::doubleToText(value));
}

runtime::Label& Memories(const runtime::Form& form1)
{
    return form1.label("Label1", 9);
}

runtime::Label& Worth(const runtime::Form& form1)
{
    return form1.label("Label1", 10);
}

runtime::Label& Dimension(const runtime::Form& form1)
{
    return form1.label("Label1", 19);
}

}  // namespace play
