/// The question before an auto-buy spends yuanbao on a missing material.
#pragma once

#include "base/Callback.hpp"

#include <string_view>

namespace korivan {

/// Where a request makes the server buy `count` of the material `typeId` at its list price, asks `question`
/// ({0} the count, {1} the material's name, {2} the total in yuanbao) and sends on yes; on no, runs
/// `declined`. With nothing to buy, or a material the list does not know, sends at once. How many of `typeId`
/// the bag lacks for `needed`.
int missingInBag(int typeId, int needed);

void askToBuyThen(std::string_view question, int typeId, int count, Callback<> send,
                  Callback<> declined = {});

} // namespace korivan
