#pragma once
#include <string>
#include <vector>

#include "engine/events/EventListener.h"

class Text;

// A text built from a fixed format (not a text key) with "{0}", "{1}", ... filled in.
class TextFormated : public EventListener {
    EVENT_LISTENER(TextFormated, EventListener) {}

    std::string format;
    std::vector<std::string> replacements;
    Ref<Text> _text;

    void SetText(const std::string& newFormat, std::vector<std::string> values);
    void SetParamOnly(std::vector<std::string> values);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override { Refresh(); }

private:
    void Refresh();
};
