// Boxes shown after the handler that raised them, one at a time.
#include "core/later_box.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

class LaterBoxTest : public testkit::AppTest {};

core::Prompt box(const char* text) {
    return {QString::fromUtf8(text), QStringLiteral("ダウンロード不良"), core::Buttons::OK, core::Icon::Warning, false};
}

TEST_F(LaterBoxTest, ABoxQueuedWhileOneStandsWaitsForItsAnswer) {
    auto& dialogs = t.dialogs();
    core::Box_Later(app(), box("一"));
    EXPECT_TRUE(dialogs.prompts.empty());  // never inside the caller
    std::size_t shownWhileFirstStood = 0;
    dialogs.whileOpen = [&](const core::Prompt& p) {
        if (p.text != QStringLiteral("一")) return;
        // A give-up an hour into the night, while nobody has answered the first.
        core::Box_Later(app(), box("二"));
        t.advance(3600 * 1000);
        shownWhileFirstStood = dialogs.prompts.size();
    };
    t.advance(1);
    dialogs.whileOpen = nullptr;
    EXPECT_EQ(shownWhileFirstStood, 1u);
    ASSERT_EQ(dialogs.prompts.size(), 2u);
    EXPECT_EQ(dialogs.prompts[1].text, QStringLiteral("二"));
    t.advance(1000);
    EXPECT_EQ(dialogs.prompts.size(), 2u);  // each once
}

}  // namespace
