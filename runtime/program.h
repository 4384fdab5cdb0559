// The running program: its forms, the services they share (time, chance,
// pictures, windows) and the one road by which every event reaches a handler.
#pragma once

#include "runtime/clock.h"
#include "runtime/form.h"
#include "runtime/picture.h"
#include "runtime/random.h"
#include "runtime/window_system.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace runtime {

struct Services {
    Clock& clock;
    RandomSource& random;
    PictureSource& pictures;
    WindowSystem* windows = nullptr;  // none: the forms run unseen
};

class Program {
public:
    explicit Program(Services services);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Adds a form, built as FormType(program, args...). Forms live as long as
    // the program; their controls only while they are loaded.
    template <class FormType, class... Args>
    FormType& add(Args&&... args)
    {
        auto form = std::make_unique<FormType>(*this, std::forward<Args>(args)...);
        FormType& added = *form;
        forms_.push_back(std::move(form));
        return added;
    }

    Form& form(std::string_view name) const;

    Clock& clock() const { return services_.clock; }
    RandomSource& random() const { return services_.random; }
    PictureSource& pictures() const { return services_.pictures; }
    WindowSystem* windows() const { return services_.windows; }

    // Ends the program at once: every form goes, no handler runs again.
    void end();
    bool hasEnded() const { return ended_; }
    int loadedForms() const;

    // Runs one event to its end. Controls unloaded during it are destroyed
    // only once the outermost event is over.
    void deliver(const std::function<void()>& handler);
    void bury(std::vector<std::unique_ptr<Control>> controls);

private:
    void collect();

    Services services_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Control>> graveyard_;
    int depth_ = 0;
    bool ended_ = false;
};

}  // namespace runtime
