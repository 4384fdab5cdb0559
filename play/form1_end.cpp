// The end-of-game test, the last step of every growth tick: below zero worth
// hands the score and its password to the result form and unloads the game.
#include "play/counters.h"
#include "play/form1.h"
#include "play/score_password.h"

namespace play {

void Form1::endGameIfWorthless()
{
    if (!(counterRead(Worth(*this)) < 0))
        return;
    runtime::Form& form3 = program().form("Form3");
    form3.show();
    // The score's text as it stands, not a number formatted anew.
    runtime::Label& score = form3.label("Label1", 5);
    score.setCaption(Memories(*this).caption());
    form3.label("Label1", 8).setCaption(ScorePassword(counterRead(score)));
    // From inside this form's own tick: its timers stop and a strike under way never lands.
    unload();
}

}  // namespace play
