import Kemu.Kit

// A language's own name, as a profile lists it.
Badge {
    objectName: "txtName"
    color: Theme.fill
}
