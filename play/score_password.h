// The score password: a number made from the final score by which the player
// can prove that score to others.
#pragma once

#include <string>

namespace play {

// The password of a score (a whole number), as the decimal text the result
// form shows. The same score always gives the same text.
std::string ScorePassword(double score);

}  // namespace play
