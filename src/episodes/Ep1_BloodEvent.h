#pragma once
// A plain object of the guest room: its pictures and texts the usual way, each
// finished text moving on to the next one and the last one staying; it
// stores no progress. Scene data: only the fields every object has.
#include "events/NearEvent.h"

class Ep1_BloodEvent : public NearEvent {};
