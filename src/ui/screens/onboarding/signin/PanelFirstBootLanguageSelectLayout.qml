import QtQuick
import QtQuick.Layouts
import Kemu.Components
import Kemu.Kit
import Kemu.Screens.Onboarding

ScreenLayout {
    id: root

    required property PanelFirstBootLanguageSelect panel

    hasTopBar: false
    hasBack: false

    FormPage {
        Masthead {
            pageHeight: root.height
        }

        TitleText {
            text: Strings.message.LanguageSelectTitle
            horizontalAlignment: Text.AlignHCenter
        }

        ColumnLayout {
            spacing: Theme.space8

            CaptionText {
                text: Strings.label.Country
            }

            SelectButton {
                objectName: "buttonFlag"
                text: root.panel.country.name
                Accessible.description: Strings.label.Country
                onClicked: root.panel.SelectCountry()

                leading: CountryFlag {
                    objectName: "currentCountryFlag"
                    country: root.panel.country
                }
            }
        }

        ColumnLayout {
            spacing: Theme.space8

            CaptionText {
                text: Strings.label.Language
            }

            SelectButton {
                objectName: "buttonLanguage"
                text: root.panel.languageName
                Accessible.description: Strings.label.Language
                onClicked: root.panel.SelectLanguage()

                leading: Icon {
                    width: Theme.iconSizeLarge
                    name: "language"
                    color: Theme.textSecondary
                }
            }
        }

        actions: PrimaryButton {
            objectName: "buttonNext"
            text: Strings.label.Next
            onClicked: root.panel.Next()
        }
    }
}
