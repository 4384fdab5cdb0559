/*
 * Runs events through deliver(), which counts nesting in depth_, so that controls given to bury()
 * during a handler stay alive until the outermost handler has returned. Ending sets ended_ before
 * the first form is unloaded; from then on deliver() drops what it is given, so unloading cannot
 * start another handler.
 */
#include "runtime/program.h"

#include <stdexcept>
#include <string>

namespace runtime {

Program::Program(Services services) : services_(services) {}

Program::~Program()
{
    ended_ = true;
    for (const auto& form : forms_)
        form->unload();
    graveyard_.clear();
    forms_.clear();
}

Form& Program::form(std::string_view name) const
{
    for (const auto& form : forms_) {
        if (form->name() == name)
            return *form;
    }
    throw std::logic_error("the program has no form " + std::string(name));
}

void Program::end()
{
    if (ended_)
        return;
    ended_ = true;
    for (const auto& form : forms_)
        form->unload();
    if (depth_ == 0)
        collect();
    if (services_.windows)
        services_.windows->quit();
}

int Program::loadedForms() const
{
    int count = 0;
    for (const auto& form : forms_)
        count += form->isLoaded() ? 1 : 0;
    return count;
}

void Program::deliver(const std::function<void()>& handler)
{
    if (ended_)
        return;
    ++depth_;
    handler();
    --depth_;
    if (depth_ == 0)
        collect();
}

void Program::bury(std::vector<std::unique_ptr<Control>> controls)
{
    for (auto& control : controls)
        graveyard_.push_back(std::move(control));
    if (depth_ == 0)
        collect();
}

void Program::collect()
{
    // Destroying a control can destroy pictures and drivers, never forms, so
    // the graveyard does not refill while it is emptied.
    std::vector<std::unique_ptr<Control>> dead;
    // The swap leaves graveyard_ empty before any destructor runs; the controls then die with the
    // local vector at the closing brace.
    dead.swap(graveyard_);
}

}  // namespace runtime
