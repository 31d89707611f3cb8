-- Name, unit and grams of carbohydrate in one unit. A unit is the number of a key "foodmanager.unit.N" of the
-- application's texts. The amounts are typical ones, for trying the application: not for dosing insulin.

-- Bread and cereals
insert into food (name, unitid, carbohydrates) values
    ('White bread', 6, 14),                   -- slice
    ('Wholemeal bread', 6, 12),               -- slice
    ('Rye bread', 6, 15),                     -- slice
    ('Baguette', 8, 16),                      -- thick slice
    ('Bread roll', 1, 28),                    -- piece
    ('Bagel', 1, 48),                         -- piece
    ('Pitta bread', 1, 33),                   -- piece
    ('Flour tortilla', 3, 24),                -- medium piece
    ('Croissant', 3, 26),                     -- medium piece
    ('Crispbread', 1, 7),                     -- piece
    ('Cream cracker', 1, 5.5),                -- piece
    ('Rice cake', 1, 7),                      -- piece
    ('Corn flakes', 57, 25),                  -- 30 g
    ('Muesli', 57, 19),                       -- 30 g
    ('Rolled oats', 13, 6),                   -- heaped tablespoon
    ('Porridge with milk', 29, 32),           -- bowl
    ('Pancake', 3, 15);                       -- medium piece

-- Rice, pasta, potatoes and pulses
insert into food (name, unitid, carbohydrates) values
    ('White rice, cooked', 17, 22),           -- half cup
    ('Brown rice, cooked', 17, 23),           -- half cup
    ('Pasta, cooked', 16, 43),                -- cup
    ('Couscous, cooked', 17, 18),             -- half cup
    ('Quinoa, cooked', 17, 20),               -- half cup
    ('Polenta, cooked', 58, 13),              -- 100 g
    ('Gnocchi', 58, 32),                      -- 100 g
    ('Potato, boiled', 3, 26),                -- medium piece
    ('Mashed potato', 14, 10),                -- serving spoon
    ('French fries', 35, 30),                 -- small portion
    ('Sweet potato, baked', 3, 24),           -- medium piece
    ('Cassava, boiled', 58, 30),              -- 100 g
    ('Black beans, cooked', 15, 14),          -- ladle
    ('Chickpeas, cooked', 17, 22),            -- half cup
    ('Lentils, cooked', 17, 20),              -- half cup
    ('Baked beans', 17, 27),                  -- half cup
    ('Hummus', 12, 2);                        -- tablespoon

-- Fruit
insert into food (name, unitid, carbohydrates) values
    ('Apple', 3, 21),                         -- medium piece
    ('Pear', 3, 22),                          -- medium piece
    ('Banana', 3, 24),                        -- medium piece
    ('Orange', 3, 13),                        -- medium piece
    ('Tangerine', 1, 9),                      -- piece
    ('Peach', 3, 13),                         -- medium piece
    ('Plum', 1, 7),                           -- piece
    ('Apricot', 1, 3.5),                      -- piece
    ('Kiwi', 1, 9),                           -- piece
    ('Fig', 1, 8),                            -- piece
    ('Mango', 5, 22),                         -- half
    ('Grapes', 48, 16),                       -- small bunch
    ('Strawberries', 16, 9),                  -- cup
    ('Blueberries', 17, 9),                   -- half cup
    ('Cherries', 37, 10),                     -- handful
    ('Melon', 46, 10),                        -- wedge
    ('Watermelon', 46, 20),                   -- wedge
    ('Pineapple', 6, 10),                     -- slice
    ('Raisins', 12, 7),                       -- tablespoon
    ('Date, dried', 1, 5),                    -- piece
    ('Avocado', 5, 2);                        -- half

-- Vegetables
insert into food (name, unitid, carbohydrates) values
    ('Carrot', 3, 4),                         -- medium piece
    ('Tomato', 3, 3.5),                       -- medium piece
    ('Peas', 17, 9),                          -- half cup
    ('Sweet corn', 50, 19),                   -- cob
    ('Broccoli', 16, 4),                      -- cup
    ('Green beans', 17, 3),                   -- half cup
    ('Pumpkin, cooked', 17, 5),               -- half cup
    ('Mixed salad', 33, 2),                   -- side plate
    ('Vegetable soup', 32, 15);               -- soup plate

-- Milk, eggs, meat and fish
insert into food (name, unitid, carbohydrates) values
    ('Milk', 20, 10),                         -- glass
    ('Chocolate milk', 27, 22),               -- carton
    ('Plain yogurt', 28, 6),                  -- pot
    ('Fruit yogurt', 28, 17),                 -- pot
    ('Cheese', 6, 0),                         -- slice
    ('Egg', 1, 0.5),                          -- piece
    ('Chicken breast, grilled', 51, 0),       -- fillet
    ('Salmon, grilled', 51, 0),               -- fillet
    ('Fish finger', 1, 5),                    -- piece
    ('Sausage', 1, 2);                        -- piece

-- Dishes
insert into food (name, unitid, carbohydrates) values
    ('Pizza Margherita', 6, 30),              -- slice
    ('Lasagne', 34, 38),                      -- portion
    ('Paella', 31, 55),                       -- plate
    ('Risotto', 31, 52),                      -- plate
    ('Spanish omelette', 34, 18),             -- portion
    ('Hamburger in a bun', 1, 31),            -- piece
    ('Ham and cheese sandwich', 1, 29),       -- piece
    ('Sushi roll', 1, 6);                     -- piece

-- Sweets and snacks
insert into food (name, unitid, carbohydrates) values
    ('Sugar', 9, 4),                          -- teaspoon
    ('Honey', 9, 6),                          -- teaspoon
    ('Jam', 12, 13),                          -- tablespoon
    ('Glucose tablet', 45, 4),                -- tablet
    ('Milk chocolate', 40, 3),                -- square
    ('Dark chocolate', 40, 2),                -- square
    ('Plain biscuit', 1, 5),                  -- piece
    ('Sponge cake', 6, 30),                   -- slice
    ('Custard tart', 1, 25),                  -- piece
    ('Crème caramel', 28, 26),                -- pot
    ('Ice cream', 38, 14),                    -- scoop
    ('Cereal bar', 39, 17),                   -- bar
    ('Potato crisps', 43, 13),                -- small packet
    ('Popcorn', 16, 5),                       -- cup
    ('Almonds', 37, 2);                       -- handful

-- Drinks
insert into food (name, unitid, carbohydrates) values
    ('Orange juice', 20, 20),                 -- glass
    ('Apple juice', 20, 22),                  -- glass
    ('Cola', 24, 35),                         -- can
    ('Diet cola', 24, 0),                     -- can
    ('Beer', 25, 12),                         -- small bottle
    ('Red wine', 23, 4),                      -- wine glass
    ('Espresso, no sugar', 18, 0),            -- espresso cup
    ('Caffè latte', 19, 12);                  -- mug
