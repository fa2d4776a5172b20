/*
 * Drives the whole app with random input from a seeded dice, one action a step. After an action it
 * may let held replies go, checks the screen once nothing is held, and keeps the first request
 * heard for an API path. finish() then brings the app to rest, compares the purses and sends the
 * kept requests again with hostile fields.
 */
#include "app/Soundness.h"

namespace {

// Taps, types, presses Back and lets time pass at random, while now and then a request goes wrong.
// KAVOMARK_MONKEY_STEPS and KAVOMARK_MONKEY_SEED make a long run of it.
class Monkey {
public:
    explicit Monkey(int seed)
        : m_dice(seed)
    {
        // Seed 5 leaves 1, so profile 1 signs in, gets a room as its owner and goes on as that
        // owner; seed 6 leaves 2 and gets none.
        m_app.signInSocial(seed % 4);
        // Half of them have a room to find: as a player, or as its owner with a player in it.
        if (seed % 4 < 2)
            arrangeRoom(m_app, 1, 0, seed % 4);
        // Drops the requests of the set-up, so that step() collects only what the monkey itself
        // causes.
        m_app.peer().forget();
    }

    void step()
    {
        const int roll = m_dice.below(100);
        // Out of 100 rolls, 76 tap, 6 type, 3 press Back, 3 scroll, 8 wait briefly, 1 jumps ahead
        // and 3 spoil a request.
        if (roll < 76)
            tapSomething();
        else if (roll < 82)
            m_app.typeKeys(QString::number(m_dice.below(400)));
        else if (roll < 85)
            m_app.key(Qt::Key_Escape);
        else if (roll < 88)
            m_app.wheel({683, 450}, m_dice.below(13) - 8);
        else if (roll < 96)
            m_app.advance(Millis(m_dice.below(1500)));
        else if (roll < 97)
            m_app.jump(m_dice.below(50) == 0 ? Millis(60h) : Millis(1s) * m_dice.below(900));
        else
            spoilNextRequest();

        if (m_app.peer().held() > 0 && m_dice.below(3) == 0)
            m_app.releaseReplies();
        // While a reply is held the app may rightly be loading, so the check waits until none is.
        if (m_app.peer().held() == 0)
            expectUsable(m_app);
        for (const Heard& request : m_app.peer().requests()) {
            if (request.path.startsWith("/api/") && !m_sent.contains(request.path))
                m_sent.insert(request.path, request);
        }
        // A request heard in this step has used up the scripted fault. This has to be read before
        // forget() empties the list.
        m_faultWaiting = m_faultWaiting && m_app.peer().requests().isEmpty();
        m_app.peer().forget();
    }

    void finish()
    {
        // A fault still waiting would spoil the reload by which the purses are compared, so a
        // throwaway request takes it. If that fault holds its reply, releaseReplies() below lets
        // it go.
        if (m_faultWaiting)
            Platform::current().http().get(m_app.peer().address(), {}, {});
        m_app.settle();
        m_app.releaseReplies();
        m_app.main().hideLoadingScreen();
        expectPursesAgree(m_app);
        for (const Heard& request : std::as_const(m_sent))
            expectHostileVariantsHandled(m_app, request);
    }

    AppDriver& app() { return m_app; }

private:
    void tapSomething()
    {
        // Signed out, most screens are out of reach, so signing in takes precedence over a random
        // tap.
        if (!m_app.main().getUser().signedIn() && m_app.tappable("authBTN") && m_app.peer().held() == 0) {
            m_app.tap("authBTN");
            m_app.tap("FacebookBTN");
            return;
        }
        // The header is on every screen; taken as often as the rest, it would keep the monkey at home.
        const bool headerToo = m_dice.below(12) == 0;
        QList<QPointF> points;
        for (const auto& [control, point] : m_app.liveControls()) {
            if (headerToo || point.y() > 64)
                points.append(point);
        }
        if (!points.isEmpty())
            m_app.tapAt(points[m_dice.below(int(points.size()))]);
    }

    void spoilNextRequest()
    {
        // exchange() returns the old flag, so a second fault is not scripted while one is still
        // waiting.
        if (!std::exchange(m_faultWaiting, true))
            m_app.peer().script("", faults()[m_dice.below(int(faults().size()))].second);
    }

    Random m_dice;
    QMap<QString, Heard> m_sent;
    bool m_faultWaiting = false;
    AppDriver m_app{{.dailyBonus = true, .interstitials = true}};
};

class WholeApp : public testing::TestWithParam<int> {};

TEST_P(WholeApp, SurvivesAMonkey)
{
    const int steps = qEnvironmentVariable("KAVOMARK_MONKEY_STEPS", "300").toInt();
    // Four parameters in a row give four different remainders by 4, so a run from seed 10 uses 10
    // to 13 and still covers all four profiles.
    const int seed = qEnvironmentVariableIntValue("KAVOMARK_MONKEY_SEED") + GetParam();
    Monkey monkey(seed);
    for (int step = 0; step < steps; ++step) {
        monkey.step();
        if (HasFailure()) {
            monkey.app().shot("monkey-" + QString::number(seed));
            FAIL() << "at step " << step << " of seed " << seed << ": "
                   << monkey.app().texts().join(" | ").left(900);
        }
    }
    monkey.finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeApp, testing::Range(0, 4));

} // namespace
