#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/gameswitcher/IGameSwitcherParameter.hpp"

namespace corvane {

class Contexts;

// Requests a game switch and carries parameters to the game being started. The switch happens when the
// switch system next executes; the parameters are cleared after every switch.
class GameSwitcherService {
public:
    using Parameters = std::vector<std::shared_ptr<IGameSwitcherParameter>>;

    // The service made by the game switcher's initialisation; null before that.
    static GameSwitcherService* Instance() { return instance_.get(); }
    // Installs the service (registers the reset hook that drops it again).
    static GameSwitcherService& SetInstance(std::unique_ptr<GameSwitcherService> service);
    static void ResetInstance() { instance_.reset(); }

    explicit GameSwitcherService(Contexts& contexts) : contexts_(contexts) {}

    // Stores the parameters and replaces the App request with the name of the game to switch to.
    void SwitchGame(const std::string& name, Parameters parameters);
    void ClearParameters() { parameters_.clear(); }

    // The first stored parameter that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetParameter() const {
        for (const auto& parameter : parameters_) {
            if (auto typed = std::dynamic_pointer_cast<T>(parameter)) return typed;
        }
        return nullptr;
    }
    // Every stored parameter that is a T, in stored order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetParameters() const {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& parameter : parameters_) {
            if (auto typed = std::dynamic_pointer_cast<T>(parameter)) result.push_back(std::move(typed));
        }
        return result;
    }

private:
    static std::unique_ptr<GameSwitcherService> instance_;

    Contexts& contexts_;
    Parameters parameters_;
};

}  // namespace corvane
