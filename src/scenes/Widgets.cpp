#include "scenes/Widgets.hpp"

namespace hangman::scenes {

void Place(engine::SceneBuilder& builder, const std::vector<Widget>& widgets) {
    for (const Widget& widget : widgets) {
        engine::ObjectLook look{.rect = widget.rect,
                                .style = view::StyleNumber(widget.style),
                                .shape = widget.shape,
                                .sound = view::SoundNumber(widget.sound),
                                .modal = widget.modal,
                                .keyboardLayer = widget.keyboardLayer,
                                .anchor = widget.anchor};
        engine::ObjectNode& node = builder.Add(widget.name, widget.parent, std::move(look));
        node.SetActive(widget.active);
        switch (widget.kind) {
        case Widget::Kind::Text:
            node.AddLabel().SetText(widget.text);
            break;
        case Widget::Kind::Button:
            node.AddLabel().SetText(widget.text);
            node.AddButton();
            break;
        case Widget::Kind::Box:
        case Widget::Kind::Sound:
        case Widget::Kind::Stroke:
            break;
        }
    }
}

} // namespace hangman::scenes
