#include "StockReservation.h"

#include "OrderText.h"

namespace orders {

namespace {

stock::Posting reserve(int item, const QString& location, double amount, const QString& note)
{
    stock::Delta delta;
    delta.spokenFor = amount;
    // Putting in adds a missing stock row; taking out of a row that is not there moves nothing.
    return {item, location, delta, note, amount > 0 ? stock::Posting::Missing::AddRow : stock::Posting::Missing::Skip};
}

} // namespace

std::vector<stock::Posting> reservationPostings(const OrderDraft& d, qint64 orderId, bool wasNew,
                                                const QString& finalStatus, const std::map<int, double>& shippedNow,
                                                bool shipsInFull)
{
    const QString note = (wasNew ? kNoteEntry : kNoteEdit).arg(orderId);
    const QString& oldLocation = d.locationAsLoaded;
    const QString& newLocation = d.header.location;
    // What the order held as opened: its stored lines at the stored location, unless it was void then.
    const bool heldBefore = !wasNew && !d.reopenedVoid && !oldLocation.isEmpty() && !d.loaded.empty()
                            && d.header.status != kVoid;
    const bool holdsNow = finalStatus != kVoid && !newLocation.isEmpty();

    const auto shipped = [&](int origin) {
        const auto it = shippedNow.find(origin);
        return it != shippedNow.end() ? it->second : d.loaded[static_cast<size_t>(origin)].number(Col::Shipped);
    };
    const auto heldBy = [&](int origin) {
        return d.loaded[static_cast<size_t>(origin)].number(Col::Qty) - shipped(origin);
    };

    std::vector<stock::Posting> out;
    const auto add = [&](int item, const QString& location, double amount) {
        if (item != 0 && amount != 0)
            out.push_back(reserve(item, location, amount, note));
    };
    const auto isStored = [&](const OrderLine& l) { return l.origin >= 0 && l.origin < static_cast<int>(d.loaded.size()); };
    // What a line reserves once saved: ordered less shipped (a shipment saved meanwhile counts).
    const auto reservesNow = [&](const OrderLine& l) {
        if (shipsInFull)
            return 0.0;
        return l.number(Col::Qty) - (isStored(l) ? shipped(l.origin) : l.number(Col::Shipped));
    };
    for (const OrderLine& l : d.lines) {
        const int item = l.itemId();
        if (!isStored(l) || !heldBefore) {
            if (holdsNow)
                add(item, newLocation, reservesNow(l));
            continue;
        }
        const double before = heldBy(l.origin);
        const double now = reservesNow(l);
        if (holdsNow && newLocation == oldLocation) {
            add(item, newLocation, now - before);
            continue;
        }
        add(item, oldLocation, -before);
        if (holdsNow)
            add(item, newLocation, now);
    }
    if (heldBefore)
        for (int origin : d.removed)
            if (origin >= 0 && origin < static_cast<int>(d.loaded.size()))
                add(d.loaded[static_cast<size_t>(origin)].itemId(), oldLocation, -heldBy(origin));
    return out;
}

std::vector<stock::Posting> releasePostings(const QString& location, const std::vector<OrderLine>& lines,
                                            const QString& note)
{
    std::vector<stock::Posting> out;
    for (const OrderLine& l : lines) {
        const double held = l.number(Col::Qty) - l.number(Col::Shipped);
        if (l.itemId() != 0 && held != 0 && !location.isEmpty())
            out.push_back(reserve(l.itemId(), location, -held, note));
    }
    return out;
}

} // namespace orders
