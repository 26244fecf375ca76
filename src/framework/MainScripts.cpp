/*
 * The title and in-game scripts each set their own scene type in Initialize, and PreProcess asks
 * the scene manager for that scene unless it is already current. PreProcess ignores its argument;
 * PostProcess only logs it.
 */
#include "framework/MainScripts.h"

#include "framework/CFramework.h"
#include "framework/CSceneMgr.h"
#include "platform/Log.h"

bool MainScripts::UpdateMain() {
    return g_kFramework().Update();
}

void TitleMainScript::Initialize() {
    m_kSceneType = SceneType::Title;
}

bool TitleMainScript::PostProcess(SceneType t) {
    engine::Log::Write(EnumName(t));
    return true;
}

bool TitleMainScript::PreProcess(SceneType) {
    if (g_kSceneMgr().CurrentType != SceneType::Title) g_kSceneMgr().ChangeScene(SceneType::Title);
    return true;
}

bool InGameMainScript::UpdateMain() {
    // The framework's result is dropped, so this script reports true even when Update returns
    // false.
    MainScripts::UpdateMain();
    return true;
}

void InGameMainScript::Initialize() {
    m_kSceneType = SceneType::InGame;
}

bool InGameMainScript::PostProcess(SceneType t) {
    engine::Log::Write(EnumName(t));
    return true;
}

bool InGameMainScript::PreProcess(SceneType) {
    if (g_kSceneMgr().CurrentType != SceneType::InGame) g_kSceneMgr().ChangeScene(SceneType::InGame);
    return true;
}
