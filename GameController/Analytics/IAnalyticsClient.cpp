/*
 * Gives the dependency check outcomes readable names; a value outside the enumerators, possible
 * through a cast, gives "Unknown".
 */
#include "GameController/Analytics/IAnalyticsClient.h"

namespace Game {

const char* ToString(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available: return "Available";
        case AnalyticsDependencyStatus::UnavailableFolder: return "UnavailableFolder";
        case AnalyticsDependencyStatus::UnavailableClient: return "UnavailableClient";
    }
    return "Unknown";
}

}  // namespace Game
