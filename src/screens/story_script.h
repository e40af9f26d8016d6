#pragma once

#include <span>
#include <string_view>

namespace glovane {

/// The first levels are framed by conversations; the others open directly.
inline constexpr int kStoryLevelCount = 7;

enum class StoryKind {
    Hospital,  ///< The team among themselves, before the operation.
    Doctor,    ///< The doctor and the patient, right before it.
    End,       ///< The team again, afterwards.
};

struct Speaker {
    std::string_view name;
    std::string_view portrait;
};

struct StoryLine {
    Speaker speaker;
    std::string_view text;
};

/// The lines of one conversation in the order they are spoken; none for a level without a story.
std::span<const StoryLine> storyLines(StoryKind kind, int level);

}  // namespace glovane
