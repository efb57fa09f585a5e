/// The championship's phase notices live beside its rules.
#pragma once

#include "game/crossserver/view/RuleView.hpp"
