/*
 * Turns a settings request into a key in the simulator's store, then either saves the rest of the
 * request under it and acknowledges with "AK", or replies with what is stored there. Reads and
 * writes meet only through that key, which is built from the reply code so that both commands
 * reach the same entry. Two tables drive the air-conditioner and load codes; the channel counts
 * and the power register have handlers of their own.
 */
#include "sim/unit_settings.h"

#include "sim/master_sim.h"

namespace sim {

namespace {

// A settings command: read and write codes, the reply's sub-code and the
// length of the data a write carries.
struct Setting {
    const char* read;
    const char* write;
    const char* reply;
    int dataLength;
};

// Air-conditioner unit, addressed "E1" + group.
const Setting kAircon[] = {
    {"AGR", "AGW", "AG", 48},  {"ONR", "ONW", "ON", 8},  {"AFR", "AFW", "AF", 24},   {"ACR", "ACW", "AC", 64},
    {"HCR", "HCW", "HC", 48},  {"CNR", "CNW", "CN", 64}, {"HSR", "HSW", "HS", 7},    {"SNR", "SNW", "SN", 32},
    {"ZNR", "ZNW", "ZN", 128}, {"TMR", "TMW", "TM", 40}, {"TCNR", "TCNW", "TC", 30},
};

// Load unit, fixed address "E401"; the schedule's half day is part of its code.
const Setting kLoad[] = {
    {"LAR", "LAW", "LDAM", 192}, {"LPR", "LPW", "LDPM", 192}, {"LCR", "LCW", "LC", 64},
    {"LGR", "LGW", "LG", 48},    {"SKR", "SKW", "SK", 8},
};

// Data comes back at whatever length it was written; the length given here only sizes the zeros
// for a key never written.
QByteArray kept(MasterSim& s, const QByteArray& key, int length) {
    auto it = s.store.find(key);
    return it != s.store.end() ? it->second : QByteArray(length, '0');
}

// The temperatures are written as "+25.3" and read back as "+253".
QByteArray temperaturesForReply(const QByteArray& written) {
    QByteArray out;
    // Takes five characters at a time and drops the decimal point, the fourth of them; a tail
    // shorter than five is left out. Forty written characters become 32.
    for (int i = 0; i + 5 <= written.size(); i += 5) {
        const QByteArray v = written.mid(i, 5);
        out += v.left(1) + v.mid(1, 2) + v.mid(4, 1);
    }
    return out;
}

void answerAircon(MasterSim& s, const Request& r) {
    const QByteArray& b = r.body;
    const QByteArray group = b.mid(2, 2);
    for (const Setting& st : kAircon) {
        const QByteArray read(st.read), write(st.write);
        // "TCNR" and "TCNW" have four letters, the other codes three, so the selection starts at
        // index 8 or 7: "E102AGR03" gives group 02, selection 03 and the key "E102AG03".
        const int codeEnd = 4 + read.size();
        const QByteArray code = b.mid(4, read.size());
        if (code != read && code != write) continue;
        const QByteArray sel = b.mid(codeEnd, 2);
        const QByteArray key = unitSettingsKey("E1" + group, st.reply, sel);
        if (code == write) {
            s.store[key] = b.mid(codeEnd + 2);
            s.send("AK");
            return;
        }
        QByteArray data = kept(s, key, st.dataLength);
        // Plain zeros would lack the signs, so temperatures never written are eight times "+000",
        // already in the reply's form.
        if (QByteArray(st.reply) == "TM")
            data = s.store.count(key) ? temperaturesForReply(data) : QByteArray("+000").repeated(8);
        // Replies of every group come back addressed as group 01.
        s.send("E101" + QByteArray(st.reply) + sel + data);
        return;
    }
    // The test sender's write has no read.
    if (b.mid(4, 3) == "TSW") s.send("AK");
}

}  // namespace

QByteArray unitSettingsKey(const QByteArray& unit, const QByteArray& replyCode, const QByteArray& selection) {
    return unit + replyCode + selection;
}

void installUnitSettings(MasterSim& sim) {
    sim.onRequest("E1", answerAircon);

    sim.onRequest("E101CH", [](MasterSim& s, const Request& r) {
        const QByteArray key = unitSettingsKey("E101", "CH", "");
        if (r.body.startsWith("E101CHW")) {
            s.store[key] = r.body.mid(7);
            s.send("AK");
        } else if (r.body == "E101CHR") {
            s.send("E101CH" + kept(s, key, 10));
        }
    });

    sim.onRequest("E201SKP", [](MasterSim& s, const Request& r) {
        const QByteArray sel = r.body.mid(8, 2);
        const QByteArray key = unitSettingsKey("E201", "SK", sel);
        if (r.body.startsWith("E201SKPW")) {
            s.store[key] = r.body.mid(10);
            s.send("AK");
        } else if (r.body.startsWith("E201SKPR")) {
            s.send("E201SK" + sel + kept(s, key, 10));
        }
    });

    for (const Setting& st : kLoad) {
        const QByteArray reply(st.reply);
        const int length = st.dataLength;
        sim.onRequest(QByteArray("E401") + st.read, [reply, length](MasterSim& s, const Request& r) {
            const QByteArray sel = r.body.mid(7, 2);
            // The key takes the full reply code, the answer only its first two letters: "LAR" and
            // "LPR" both reply with "LD" but read separate entries, "LDAM" and "LDPM".
            s.send("E401" + reply.left(2) + sel + kept(s, unitSettingsKey("E401", reply, sel), length));
        });
        sim.onRequest(QByteArray("E401") + st.write, [reply](MasterSim& s, const Request& r) {
            s.store[unitSettingsKey("E401", reply, r.body.mid(7, 2))] = r.body.mid(9);
            s.send("AK");
        });
    }
}

}  // namespace sim
