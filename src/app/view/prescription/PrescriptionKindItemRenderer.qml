import Halvena.App

// A row of the prescription menu.
ViewItemRenderer {}
