import QtQuick
import Hexharbour.Widgets

// Tells a tool that swaps plain labels for rich ones which kind an item is.
QtObject {
    required property Item target

    readonly property bool hasTextComponent: textComponent !== null
    readonly property bool hasRichTextComponent: richTextComponent !== null
    readonly property Label textComponent: hasRichTextComponent ? null : target as Label
    readonly property LocalizedText textComponentLocalized: target as LocalizedText
    readonly property RichLabel richTextComponent: target as RichLabel
    readonly property LocalizedRichText richTextLocalizedComponent: target as LocalizedRichText
}
