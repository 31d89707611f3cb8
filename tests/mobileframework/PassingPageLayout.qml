import Halvena.Controls

PageLayout { destructionPolicy: View.Auto }
