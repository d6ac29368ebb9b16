import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Hexharbour.Widgets
import Hexharbour.Editor

// A choice together with a range between 0 and 1.
RowLayout {
    id: control

    readonly property bool isInputValid: dropdown.currentIndex > 0 && minSlider.value < maxSlider.value
    readonly property int dropdownValue: dropdown.currentIndex - 1
    readonly property alias dropdownValueText: dropdown.text
    readonly property alias minSliderValue: minSlider.value
    readonly property alias maxSliderValue: maxSlider.value

    component Bound: T.Slider {
        id: slider

        Layout.fillWidth: true
        implicitWidth: 120
        implicitHeight: Theme.target

        background: Rectangle {
            y: (slider.height - height) / 2
            height: Theme.smallGap
            radius: height / 2
            color: Theme.line
        }
        handle: Rectangle {
            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: 24
            height: width
            radius: width / 2
            color: Theme.deepSea
        }
    }

    signal valuesChanged

    function setDropdownOptions(options) {
        dropdown.options = ["Select an option", ...options];
        dropdown.currentIndex = 0;
    }
    function setSliders(minValue: real, maxValue: real) {
        minSlider.value = minValue;
        maxSlider.value = maxValue;
    }
    function setDropdownValue(index: int) {
        dropdown.currentIndex = Math.max(0, Math.min(index + 1, dropdown.options.length - 1));
    }
    function setDropdownValueText(text: string) {
        setDropdownValue(dropdown.options.indexOf(text) - 1);
    }
    function clearInput() {
        setDropdownValue(-1);
        setSliders(0.3, 0.6);
    }

    spacing: Theme.gap
    onDropdownValueChanged: valuesChanged()

    Dropdown {
        id: dropdown

        objectName: "dropdown"
        currentIndex: 0
        onChosen: index => currentIndex = index
    }
    Bound {
        id: minSlider

        objectName: "minSlider"
        value: 0.3
        onValueChanged: control.valuesChanged()
    }
    Bound {
        id: maxSlider

        objectName: "maxSlider"
        value: 0.6
        onValueChanged: control.valuesChanged()
    }
    FeedbackMark {
        shown: control.isInputValid
    }
}
