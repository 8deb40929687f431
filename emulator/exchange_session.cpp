/*
 * Turns received bytes into request frames, runs each through the command table against one
 * PrinterState, and records what went back on the line. Feed buffers bytes until TakeRequest
 * yields a frame or a corrupt span. Answer applies planned faults around execution and repeats the
 * last reply when the SEQ byte matches. Execute merges the status flags and keeps the reply for
 * such repeats.
 */
#include "exchange_session.h"

#include <utility>

#include "frame_codec.h"

namespace emu {
namespace {

std::string Concatenate(const std::vector<LineOutput>& outputs)
{
    std::string bytes;
    for (const LineOutput& output : outputs) bytes += output.bytes;
    return bytes;
}

std::vector<LineOutput> Nak() { return {LineOutput{std::string(1, kNak), 0}}; }

}  // namespace

ExchangeSession::ExchangeSession(CommandTable table) : table_(std::move(table)) { }

std::vector<ExchangeRecord> ExchangeSession::Feed(std::string_view bytes)
{
    buffer_ += bytes;
    std::vector<ExchangeRecord> records;
    for (;;) {
        ScanResult scan = TakeRequest(buffer_);
        if (scan.status == ScanStatus::kNeedMore) break;
        // A corrupt span is answered with a bare NAK and never reaches the table.
        ExchangeRecord record = scan.frame ? Answer(*scan.frame) : ExchangeRecord{{}, "corrupt request: NAK", Nak()};
        record.request = std::move(scan.raw);
        requests_.push_back(record.request);
        // A withheld reply has no outputs, so it is logged as an empty string.
        replies_.push_back(Concatenate(record.outputs));
        records.push_back(std::move(record));
    }
    return records;
}

std::string ExchangeSession::DropPartialRequest() { return std::exchange(buffer_, {}); }

void ExchangeSession::ResetSequence()
{
    lastSeq_.reset();
    lastReply_.clear();
}

void ExchangeSession::ClearRecords()
{
    requests_.clear();
    replies_.clear();
    executed_.fill(0);
}

void ExchangeSession::SetRandomFaults(double rate, std::uint32_t seed)
{
    if (rate > 0)
        random_.emplace(rate, seed);
    else
        random_.reset();
}

std::array<int, kRandomFaultKinds> ExchangeSession::RandomFaultsDrawn() const
{
    return random_ ? random_->Drawn() : std::array<int, kRandomFaultKinds>{};
}

ExchangeRecord ExchangeSession::Answer(const RequestFrame& frame)
{
    ExchangeRecord record;
    // Random faults are added to the plan before it is read, so they act on this very request.
    if (random_) random_->Plan(faults_);
    if (faults_.naks > 0) {
        // Refused as if garbled on the way in: not run, so its resend runs it.
        --faults_.naks;
        record.note = "NAK (injected), not executed";
        record.outputs = Nak();
        return record;
    }
    std::string reply;
    if (lastSeq_ == frame.seq) {
        // The host did not get our reply and sent the same request again.
        reply = lastReply_;
        record.note = "same SEQ: previous reply repeated, not executed";
    } else {
        reply = Execute(frame);
        record.note = "executed";
    }
    // Silence comes after execution, so the state has changed and lastReply_ is kept: the host's
    // resend with the same SEQ gets the repeat.
    if (faults_.silences > 0) {
        --faults_.silences;
        record.note += "; reply withheld (injected silence)";
        return record;
    }
    record.outputs = DeliverReply(std::move(reply), faults_);
    return record;
}

std::string ExchangeSession::Execute(const RequestFrame& frame)
{
    ++executed_[frame.cmd];
    const Reply reply = table_.Execute(frame.cmd, state_, frame.data);
    StatusFlags status = state_.Status();
    for (int flag : reply.flags) status.Set(flag);
    // The fault flags are taken out of the plan here, so they join exactly one composed reply;
    // lastReply_ carries them into any repeat.
    for (int flag : std::exchange(faults_.flagsOnNextReply, {})) status.Set(flag);
    lastSeq_ = frame.seq;
    lastReply_ = BuildReplyFrame(frame.seq, frame.cmd, reply.data, status.Bytes());
    return lastReply_;
}

}  // namespace emu
