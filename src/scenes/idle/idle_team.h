#pragma once

// The team view's tabs other than the roster: the main hero with the equipment, the talent tree, the artifacts.

namespace zirra {

struct IdleScene;
class IdleBattle;
class Node;

void BuildMainHeroTab(IdleScene& idle, Node& tab, IdleBattle& state);
void BuildTalentsTab(IdleScene& idle, Node& tab, IdleBattle& state);
void BuildArtifactsTab(IdleScene& idle, Node& tab, IdleBattle& state);

}  // namespace zirra
