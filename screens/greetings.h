#pragma once

namespace krantel {

// The two hidden birthday greetings, each reached by its own argument.
void ShowGreetingA();
void ShowGreetingB();

}  // namespace krantel
