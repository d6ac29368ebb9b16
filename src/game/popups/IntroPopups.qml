import QtQuick
import QtQuick.Layouts
import Hexharbour.Game
import Hexharbour.Widgets

// The welcome, the harbour master, and her four lessons.
Item {
    id: intro

    required property PopupManager popups
    required property GameController controller
    required property Briefing briefing
    required property IncidentModel incident

    component Paragraph: RichLabel {
        Layout.fillWidth: true
        lineHeight: 1.1
    }
    component Point: RowLayout {
        property alias glyph: sign.glyph
        property alias tint: sign.tint
        property alias markup: words.markup

        spacing: Theme.gap

        GroupSwatch {
            id: sign

            tint: Theme.deepSea
        }
        RichLabel {
            id: words

            Layout.fillWidth: true
        }
    }

    anchors.fill: parent

    IntroPopup {
        objectName: "welcome"
        popups: intro.popups
        controller: intro.controller
        type: PopupManager.Welcome
        title: "Welcome to the port"

        Lesson {
            number: 0
            picture: "logo"

            Paragraph { markup: "This stretch of coast is yours to develop." }
            Point {
                glyph: Icons.calendar
                markup: `<b>${intro.briefing.rounds} ${intro.briefing.rounds === 1 ? "round" : "rounds"}</b> to build it up`
            }
            Point {
                glyph: Icons.money
                markup: `<b>${intro.briefing.startBudget}</b> to start with`
            }
            Point {
                glyph: Icons.target
                markup: `<b>${intro.briefing.revenueTarget}</b> a round to earn by the end`
            }
            // On the first page, so that a player who skips the lessons still gets the mission's own news.
            Incident {
                Layout.fillWidth: true
                view: intro.incident
            }
        }
    }

    IntroPopup {
        objectName: "introLara"
        popups: intro.popups
        controller: intro.controller
        type: PopupManager.IntroLara
        title: "Lara, harbour master"

        Lesson {
            number: 0
            picture: "Advisers/lara"

            Paragraph { markup: "Good to have you aboard! Ships bring cargo here every round, and companies are eager to handle it." }
            Paragraph { markup: "You decide who gets a place, and where. Four advisers wait at the bottom of the screen to help." }
            Paragraph {
                visible: intro.controller.hasMasterplan
                markup: "First you draw a <b>master plan</b>: paint which land is meant for what."
            }
        }
    }

    IntroPopup {
        objectName: "startingInstructions"
        popups: intro.popups
        controller: intro.controller
        type: PopupManager.StartingInstructions
        title: "Three things count"

        Lesson {
            number: 0
            picture: "Tutorial/indicators"

            Point {
                glyph: Icons.people
                tint: Theme.people
                markup: "<b>People</b> is how busy your companies are. Building more than there is cargo for lowers it."
            }
            Point {
                glyph: Icons.profit
                tint: Theme.profit
                markup: "<b>Profit</b> is what they earn and pay you in rent in one round, against your target."
            }
            Point {
                glyph: Icons.planet
                tint: Theme.planet
                markup: "<b>Planet</b> falls when harmful goods, marked in red, are left over."
            }
            Paragraph { markup: "<b>Only the last round decides your score</b> and your stars. All the others are for getting ready." }
        }
    }

    IntroPopup {
        objectName: "contractManager"
        popups: intro.popups
        controller: intro.controller
        type: PopupManager.ContractManager
        title: "Accept an offer"

        Lesson {
            number: 0
            picture: "Tutorial/offers"

            Paragraph { markup: "<b>Offers</b> lists the companies that want to settle here: what each costs, what it takes in and what it earns." }
            Paragraph { markup: "Accepting an offer is free. It gives you a contract, which waits under <b>Construction</b>." }
            Paragraph { markup: "An offer with a lock needs something else in the port first." }
        }
    }

    IntroPopup {
        objectName: "yourFirstContract"
        popups: intro.popups
        controller: intro.controller
        type: PopupManager.YourFirstContract
        title: "Build it"

        Lesson {
            number: 0
            picture: "Tutorial/building"

            Paragraph { markup: "Choose a contract under <b>Construction</b>, then press or drag over the marked hexes until it has as many as it needs. You pay when you confirm." }
            Paragraph { markup: "Some must touch a certain neighbour. Next to the neighbours they prefer, they can handle 10% more." }
            Paragraph { markup: "Press a build later to see how it is doing, or to demolish it." }
        }
    }

    IntroPopup {
        objectName: "buildingTheFunctions"
        popups: intro.popups
        controller: intro.controller
        type: PopupManager.BuildingTheFunctions
        title: "Play the rounds"
        nextText: "Start"

        Lesson {
            number: 0
            picture: "Tutorial/rounds"

            Paragraph { markup: "<b>A new build produces from the next round on.</b> Until then it shows a lock, so build before the last round." }
            Paragraph { markup: "When you are done building, end the round with the button at the bottom right. The <b>Dashboard</b> then reports how it went." }
        }
        Lesson {
            number: 1
            picture: "Tutorial/market"

            Paragraph { markup: "<b>Revenue comes from what your companies consume.</b> What they make goes back on the market, for others to use." }
            Paragraph { markup: "Each round brings fresh cargo, the <b>demand</b>, and nothing carries over. <b>Communication</b> shows what is coming, beside what your port can handle." }
        }
    }
}
