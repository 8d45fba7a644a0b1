/*
 * Shows a refused outcome to the user; returns whether it was done.
 */
#include "Outcome.h"

bool tell(const Outcome& outcome)
{
    if (!outcome.ok)
        prompter().tell(outcome.text, outcome.title, outcome.icon);
    return outcome.ok;
}
