/*
 * Builds the checkpoint graph in stages that must keep their order. Deserialize makes bare
 * checkpoints and sets the required names aside, LinkGraph turns those names into pointers,
 * BreakCycles removes the requirements that close a cycle, and only then are the reverse links
 * filled in. The links are addresses of entries in the loaded dictionary, so those entries must
 * not move afterwards.
 */
#include "GameController/Checkpoints/CheckpointRepository.h"

#include "Engine/Platform/Log.h"

#include <algorithm>
#include <unordered_map>

namespace Game {

CheckpointRepository::CheckpointRepository(std::string resourcePath)
    : AbstractStaticDataRepository(std::move(resourcePath)) {
    LoadData();
    LinkGraph();
}

std::vector<Checkpoint> CheckpointRepository::Deserialize(const CheckpointFileJSON& rawData) {
    std::vector<Checkpoint> checkpoints;
    pendingLinks.clear();
    for (const auto& record : rawData.checkpoints) {
        // No links yet: the checkpoints in this vector are not the final dictionary entries, so
        // pointers to them would not last.
        checkpoints.emplace_back(record.name);
        pendingLinks.emplace_back(record.name, record.required);
    }
    return checkpoints;
}

void CheckpointRepository::LinkGraph() {
    // Every node exists before any link is made, so a checkpoint may require a later one.
    for (const auto& [name, requiredNames] : pendingLinks) {
        Checkpoint* checkpoint = data.Find(name);
        if (!checkpoint) continue;
        for (const auto& requiredName : requiredNames) {
            if (const Checkpoint* required = data.Find(requiredName)) {
                checkpoint->Required.push_back(required);
            } else {
                Engine::Log::Warning(UnknownRequiredWarning, FileStoragePath(), name, requiredName);
            }
        }
    }
    pendingLinks.clear();
    // Runs before UsedFor is filled, so a dropped requirement leaves no reverse link behind.
    BreakCycles();

    for (const auto& [userName, user] : data) {
        for (auto& [name, checkpoint] : data) {
            const auto& required = user.Required;
            // Compares addresses, not names. A user that lists the same requirement twice is still
            // added once, because each pair is tested a single time.
            if (std::find(required.begin(), required.end(), &checkpoint) != required.end()) {
                checkpoint.UsedFor.push_back(&user);
            }
        }
    }
}

void CheckpointRepository::BreakCycles() {
    // Depth-first over the requirements in file order, with an explicit path so a long chain
    // cannot exhaust the stack. A requirement leading back to a checkpoint on the path closes a
    // cycle; dropping exactly those leaves a graph without cycles.
    enum class Mark { New, Open, Done };
    // A checkpoint not seen before is value-initialized by operator[] to the first enumerator, so
    // New must stay first.
    std::unordered_map<const Checkpoint*, Mark> marks;
    struct Step {
        Checkpoint* checkpoint;
        size_t next;
    };
    std::vector<Step> path;
    for (auto& [rootName, root] : data) {
        if (marks[&root] != Mark::New) continue;
        marks[&root] = Mark::Open;
        path.push_back({&root, 0});
        while (!path.empty()) {
            Step& step = path.back();
            auto& required = step.checkpoint->Required;
            if (step.next == required.size()) {
                marks[step.checkpoint] = Mark::Done;
                path.pop_back();
                continue;
            }
            const Checkpoint* target = required[step.next];
            const Mark mark = marks[target];
            if (mark == Mark::Open) {
                std::string cycle;
                // An Open target is on the path, so the search succeeds. If A requires B, B
                // requires C and C requires A, the text reads "A -> B -> C -> A" and C loses A.
                auto first = std::find_if(path.begin(), path.end(), [&](const Step& s) { return s.checkpoint == target; });
                for (auto it = first; it != path.end(); ++it) cycle += it->checkpoint->Name + " -> ";
                cycle += target->Name;
                Engine::Log::Error(CycleError, FileStoragePath(), cycle, step.checkpoint->Name, target->Name);
                // Removes every repeat of the target and leaves step.next alone, as the following
                // entry moves into its place: [A, D, A] at position 0 becomes [D], with D next.
                required.erase(std::remove(required.begin(), required.end(), target), required.end());
            } else if (mark == Mark::New) {
                // Advance before the push below, which may reallocate the path and leave step
                // dangling.
                ++step.next;
                Checkpoint* next = data.Find(target->Name);
                marks[next] = Mark::Open;
                path.push_back({next, 0});
            } else {
                ++step.next;
            }
        }
    }
}

}  // namespace Game
