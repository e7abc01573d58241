#pragma once

#include "localserver/rules/Call.h"

/// How accounts and players come to be, and the guide that a new player goes through.
namespace kordane::localserver {

enum GuideStep { PAST_GUIDE, CREATION, CAPTAIN, LINE_UP, FIRST_FIGHT, UPGRADE, WEAPON, RECRUIT, FAREWELL };

/// The slot of the ninja selection in which the guide has the player draw.
inline constexpr int GUIDE_DRAW = 1;

inline constexpr size_t MAX_CREDENTIAL_BYTES = 128;

/// Gives an account those credentials; refuses the call when they are unfit or the e-mail is taken.
void saveCredentials(Call& call, int userId, const std::string& email, const std::string& password, bool quick = false);
/// Gives the new account's user id.
int addAccount(Call& call, const std::string& email, const std::string& password);

/// The caller's player at the guide's first step, with the starter resting.
Player& createPlayer(Call& call, const std::string& name, int starterId);
/// Moves on to the next step, and grants what that step needs.
RefList<AwardItem> finishGuideStep(Call& call);
/// Whether the guide's own draw, free and once, has been made.
bool guideDrawMade(const Player& player);
/// At the player's entry: a step whose deed is done though it was not saved is finished, and one that was left half
/// done is played again from its start, with whatever would stand in its way undone. Nothing is given again.
void rewindGuideStep(Call& call);

/// The caller's player as one who has followed the guide up to that step.
void preparePlayer(Call& call, int guideStep);
/// The caller's player, well stocked and past the guide.
void prepareDemoPlayer(Call& call);

} // namespace kordane::localserver
