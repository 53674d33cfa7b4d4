/*
 * Builds the widget that a layout block's kind asks for, hangs it on the parent and lets it load
 * itself.
 */
#include "App/base/Convert.h"
#include "App/scene/AppObj.h"
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"

AppObjRef CreateObjectFromBlock(const BlockPtr& block, TAppObj* parent) {
    if (!block) return nullptr;
    const std::string kind = UpperCase(block->name);
    AppObjRef node;
    if (kind == "OBJECT")
        node = std::make_shared<TAppObj>();
    else if (kind == "IMAGE")
        node = std::make_shared<TUIImage>();
    else if (kind == "LIGHTBUTTON")
        node = std::make_shared<TUILightButton>();
    else if (kind == "TEXT")
        node = std::make_shared<TUIText>();
    else if (kind == "TEXTBUTTON")
        node = std::make_shared<TUITextButton>();
    if (!node) return nullptr;
    // Must come before Load: a text's "Line" entry finds its screen by climbing the parents.
    if (parent) parent->AddObject(node, 1);
    node->Load(block);
    return node;
}
