#pragma once
#include "engine/events/EventListener.h"

// Every manager singleton is an event listener, so any manager can receive events.
using ManagerBase = EventListener;
