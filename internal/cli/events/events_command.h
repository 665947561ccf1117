/*
 * Builds an event list command through three overloads, each filling one default and calling the
 * next: first a fresh options record, then the printing pre-run alone, and last a list command
 * with the event table template plus the filter flags.
 */
#pragma once
// The frame of the three event lists: the list shape with the filter flags.

#include <memory>
#include <utility>

#include "internal/cli/command_builders.h"
#include "internal/cli/events/events.h"

namespace tessocli::events {

struct EventsCommandOpts : cli::ListCommandOpts, EventListOpts {
  tesseracirra::EventListOptions NewOptions() const { return NewEventListOptions(*this); }
};

template <class Opts, class Call>
std::unique_ptr<cmdline::Command> EventsCommand(std::shared_ptr<Opts> opts, const cli::Texts& texts,
                                                cli::PrintingPreRun<Opts> steps, Call call) {
  auto cmd = cli::ListCommand(opts, texts, kEventsTemplate, std::move(steps), std::move(call));
  // Filters are registered after ListCommand so they land on the command it returns, bound to
  // fields of the same opts that the call reads.
  opts->AddFilterFlags(*cmd);
  return cmd;
}
template <class Call>
std::unique_ptr<cmdline::Command> EventsCommand(std::shared_ptr<EventsCommandOpts> opts, const cli::Texts& texts,
                                                Call call) {
  return EventsCommand(std::move(opts), texts, {cli::Printing}, std::move(call));
}
template <class Call>
std::unique_ptr<cmdline::Command> EventsCommand(const cli::Texts& texts, Call call) {
  return EventsCommand(std::make_shared<EventsCommandOpts>(), texts, std::move(call));
}

}  // namespace tessocli::events
