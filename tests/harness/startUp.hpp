/// Starts the game on a test's client, past the logo and the web login.
#pragma once

#include "harness/HeadlessClient.hpp"

namespace korivan::test {

/// What the web login would have left in the configuration.
struct LoginGrant {
    int accountId = 101;
    std::string accountName = "tester";
    std::string ticket = "ticket";
    std::string host = "game.test";
    int port = 8777;
};

/// Fills the configuration, and marks the funnel as done so that nothing is reported to the web.
void logInOnTheWeb(HeadlessClient& client, const LoginGrant& login = {});
/// Puts the application root on the stage, where it goes on with the block words.
void startAfterLogin(HeadlessClient& client);

/// Lets time pass until the data are loaded and the controllers have started; ends the test if they never do.
void finishLoading(HeadlessClient& client);
/// The same until the first scene is on screen.
void finishEntering(HeadlessClient& client);

} // namespace korivan::test
