#pragma once

#include "engine/core/DateTime.h"
#include "events/collection_offers/rules/ladders/TreasureRewardInfo.h"

struct ProductData;

// One of the two ladders of free and paid steps that take turns, a week each. It holds no state of its own.
class OfferLadder
{
public:
    static constexpr int NotItsWeek = -1;

    static const OfferLadder& EndlessTreasure();
    static const OfferLadder& MidNightParty();
    static const OfferLadder& OfWeek(DateTime dateTime);
    // This week's; null while the ladders are locked or the trusted time is unknown.
    static const OfferLadder* Current();
    // Weeks begin on Monday, and week 1 is the one that holds 1 January.
    static int WeekOfYear(DateTime dateTime);

    const char* DialogPath() const { return m_Traits.m_DialogPath; }
    const TreasureTable& Table() const { return m_Traits.m_Table(); }

    // The seconds until next Monday, or NotItsWeek. Asking is what starts the ladder afresh in a new week.
    int GetRemain(DateTime dateTime) const;
    // That of the next step, from 1.
    int Level() const;
    void SetLevel(int level) const;
    void AddLevel(int count) const;
    const TreasureRewardInfo& NextStep() const { return Table().RowOf(Level()); }
    // Null for a free step, or one whose product the catalogue lacks.
    static const ProductData* ProductOf(const TreasureRewardInfo& step);

    // These take the step on offer, which is NextStep() unless the ladder restarted while it was on screen.
    // Moves up and pays it; false if it is not free.
    bool ClaimFreeStep(const TreasureRewardInfo& step) const;
    // Asks the store for its product; false if it has none. The level stays until Advance().
    bool RequestPaidStep(const TreasureRewardInfo& step) const;
    // Moves one step up and reports the new level.
    void Advance() const;
    void RequestPurchase(const ProductData& product) const;
    // Grants one of a free step's rewards; after the first step, they are reported as bought.
    void AddTreasureReward(const RewardInfo& reward) const;

private:
    struct Traits
    {
        int m_TotalTime;
        const char* m_TurnOnKey;
        const char* m_StartKey;
        const char* m_LevelKey;
        const char* m_Placement;
        const char* m_PurchaseEvent;
        const char* m_LevelEvent;
        const char* m_DialogPath;
        const TreasureTable& (*m_Table)();
    };

    constexpr explicit OfferLadder(const Traits& traits) : m_Traits(traits) {}

    Traits m_Traits;
};
