import Halvena.App

ViewItemRenderer {}
