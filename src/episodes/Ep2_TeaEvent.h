#pragma once
// A tea cup in the sister's room: it only shows its pictures and texts, each
// finished text moving on to the next, and remembers nothing.
#include "events/NearEvent.h"

class Ep2_TeaEvent : public NearEvent {};
